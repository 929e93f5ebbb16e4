<?php
$x = 'delta hotel alpha alpha';
$x .= 'echo gamma juliet lima foxtrot hotel golf alpha hotel hotel echo';
$x .= 'delta golf delta gamma delta foxtrot';
echo strlen($x);
