<?php
$x = 'beta echo kilo alpha kilo kilo echo gamma delta beta';
$x .= 'alpha india lima delta foxtrot';
$x .= 'alpha beta golf';
$x .= 'foxtrot alpha kilo';
$x .= 'juliet golf juliet lima alpha golf';
$x .= 'delta lima gamma';
$x .= 'kilo kilo lima delta juliet india delta hotel kilo juliet alpha alpha';
$x .= 'delta golf india alpha';
$x .= 'lima foxtrot alpha foxtrot juliet delta lima lima hotel';
echo strlen($x);
