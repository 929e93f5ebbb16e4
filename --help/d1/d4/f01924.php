<?php
$x = 'echo kilo alpha golf foxtrot golf alpha gamma india';
$x .= 'echo kilo hotel gamma';
$x .= 'lima echo india echo india';
$x .= 'gamma foxtrot kilo hotel foxtrot delta lima';
$x .= 'kilo juliet delta foxtrot beta';
$x .= 'echo delta kilo juliet kilo lima foxtrot kilo alpha';
$x .= 'lima golf juliet';
$x .= 'foxtrot juliet golf';
$x .= 'alpha gamma echo india alpha golf golf golf';
$x .= 'golf foxtrot juliet beta india lima';
$x .= 'alpha gamma lima echo hotel alpha lima beta';
$x .= 'lima juliet gamma gamma echo beta';
$x .= 'kilo juliet lima hotel foxtrot juliet delta golf lima beta alpha';
$x .= 'foxtrot beta juliet hotel hotel lima';
$x .= 'lima echo foxtrot kilo lima gamma delta kilo foxtrot delta alpha';
echo strlen($x);
