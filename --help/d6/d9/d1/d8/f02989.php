<?php
$x = 'kilo hotel golf gamma hotel gamma india lima india foxtrot';
$x .= 'beta echo alpha kilo foxtrot';
$x .= 'foxtrot beta alpha juliet kilo alpha hotel';
$x .= 'beta lima lima india hotel juliet alpha juliet beta';
$x .= 'india delta golf beta beta beta gamma golf india lima';
echo strlen($x);
