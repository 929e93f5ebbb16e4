<?php
$x = 'juliet beta alpha foxtrot india';
$x .= 'hotel alpha juliet golf kilo alpha';
$x .= 'echo delta golf foxtrot alpha alpha echo lima alpha echo foxtrot';
$x .= 'foxtrot lima hotel echo delta golf gamma';
$x .= 'kilo golf juliet foxtrot gamma beta foxtrot kilo hotel golf';
$x .= 'beta gamma foxtrot hotel juliet lima hotel echo juliet';
$x .= 'hotel india foxtrot';
$x .= 'delta alpha juliet india echo';
$x .= 'golf hotel beta golf gamma golf beta india kilo delta';
$x .= 'delta kilo golf gamma golf foxtrot kilo echo echo';
$x .= 'lima lima kilo lima beta delta echo gamma alpha delta foxtrot echo';
echo strlen($x);
