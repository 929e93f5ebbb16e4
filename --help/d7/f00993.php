<?php
$x = 'kilo echo kilo juliet juliet delta juliet beta lima hotel juliet lima';
$x .= 'echo delta echo delta india';
$x .= 'beta foxtrot hotel kilo gamma golf delta hotel hotel lima echo beta';
$x .= 'lima lima gamma foxtrot alpha';
$x .= 'golf delta golf juliet';
$x .= 'beta india lima';
$x .= 'echo alpha gamma hotel beta hotel india';
$x .= 'golf beta foxtrot lima kilo delta kilo india lima';
$x .= 'beta alpha beta';
$x .= 'kilo hotel lima gamma alpha';
echo strlen($x);
