<?php
$x = 'gamma foxtrot hotel hotel kilo lima juliet';
$x .= 'delta echo india gamma golf gamma gamma foxtrot kilo delta';
$x .= 'echo india kilo india';
$x .= 'juliet golf beta beta lima gamma lima hotel beta alpha golf';
$x .= 'foxtrot kilo golf foxtrot juliet';
$x .= 'alpha juliet beta delta foxtrot';
$x .= 'gamma juliet juliet alpha hotel lima';
$x .= 'lima beta golf gamma india gamma lima juliet gamma lima';
echo strlen($x);
