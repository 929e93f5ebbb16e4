<?php
$x = 'alpha india foxtrot hotel';
$x .= 'beta beta india delta';
$x .= 'foxtrot foxtrot lima foxtrot alpha kilo';
$x .= 'foxtrot foxtrot kilo gamma beta golf beta juliet alpha echo golf india';
$x .= 'beta hotel kilo beta india kilo alpha echo gamma india';
$x .= 'delta alpha delta kilo hotel golf';
$x .= 'echo india alpha golf gamma golf';
echo strlen($x);
