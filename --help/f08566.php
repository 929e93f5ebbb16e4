<?php
$x = 'juliet golf echo gamma lima';
$x .= 'alpha gamma lima lima hotel juliet delta lima foxtrot';
echo strlen($x);
