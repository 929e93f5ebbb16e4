<?php
$x = 'india hotel golf';
$x .= 'gamma juliet foxtrot delta golf echo gamma gamma gamma alpha';
echo strlen($x);
