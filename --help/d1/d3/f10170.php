<?php
$x = 'beta juliet india kilo hotel gamma lima india foxtrot kilo foxtrot';
$x .= 'hotel kilo hotel lima delta foxtrot';
$x .= 'beta india echo';
$x .= 'gamma juliet lima delta kilo india foxtrot juliet echo kilo gamma india';
$x .= 'gamma india foxtrot foxtrot alpha alpha';
$x .= 'alpha echo foxtrot';
$x .= 'india delta hotel';
$x .= 'foxtrot gamma india india alpha kilo echo gamma juliet foxtrot';
$x .= 'juliet india juliet lima kilo echo';
echo strlen($x);
