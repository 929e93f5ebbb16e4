<?php
$x = 'delta beta india india echo';
$x .= 'kilo foxtrot hotel alpha gamma india lima beta delta beta golf';
$x .= 'foxtrot kilo juliet';
$x .= 'gamma hotel hotel beta alpha foxtrot juliet alpha kilo lima india';
$x .= 'india lima india juliet lima echo alpha lima foxtrot juliet';
$x .= 'golf hotel beta alpha gamma hotel alpha';
echo strlen($x);
