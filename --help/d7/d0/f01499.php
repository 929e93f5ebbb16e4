<?php
$x = 'golf beta lima hotel echo';
$x .= 'beta india golf foxtrot golf gamma beta beta kilo alpha gamma';
$x .= 'lima echo kilo alpha delta lima alpha';
$x .= 'kilo alpha golf hotel';
$x .= 'golf juliet alpha lima golf gamma golf golf';
$x .= 'lima juliet golf echo';
$x .= 'alpha gamma foxtrot golf';
$x .= 'gamma foxtrot gamma';
$x .= 'juliet foxtrot echo';
$x .= 'hotel lima foxtrot echo india lima hotel golf golf';
echo strlen($x);
