<?php
$x = 'kilo golf kilo hotel india alpha beta beta lima hotel echo';
$x .= 'juliet foxtrot kilo';
$x .= 'beta alpha india lima';
$x .= 'delta lima gamma juliet';
$x .= 'india foxtrot alpha juliet golf delta golf gamma delta alpha echo';
echo strlen($x);
