<?php
$x = 'delta juliet golf lima kilo alpha beta hotel';
$x .= 'india lima delta kilo india lima gamma';
$x .= 'foxtrot echo gamma juliet echo juliet lima gamma foxtrot golf';
$x .= 'alpha beta echo foxtrot';
$x .= 'alpha gamma golf alpha foxtrot lima kilo alpha';
$x .= 'delta alpha lima kilo gamma beta alpha';
$x .= 'golf juliet beta india';
$x .= 'golf lima hotel golf foxtrot';
$x .= 'golf beta beta delta golf gamma hotel echo lima';
$x .= 'lima beta lima alpha hotel juliet alpha beta lima juliet kilo';
$x .= 'alpha foxtrot hotel india foxtrot gamma golf echo';
$x .= 'india echo juliet juliet echo juliet hotel kilo india lima';
$x .= 'golf gamma delta foxtrot echo delta echo alpha golf alpha';
$x .= 'golf kilo kilo beta hotel foxtrot';
$x .= 'foxtrot gamma india';
echo strlen($x);
