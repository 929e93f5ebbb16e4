<?php
$x = 'juliet lima alpha india';
$x .= 'echo lima juliet lima alpha gamma';
$x .= 'alpha india lima beta beta foxtrot golf juliet echo lima';
$x .= 'alpha foxtrot golf alpha juliet';
$x .= 'hotel echo kilo delta gamma beta';
$x .= 'alpha delta hotel hotel alpha gamma';
$x .= 'golf beta foxtrot lima';
$x .= 'beta india hotel juliet gamma lima delta lima hotel echo lima delta';
$x .= 'juliet echo delta echo alpha';
$x .= 'juliet gamma gamma gamma india juliet foxtrot gamma golf alpha gamma echo';
$x .= 'beta alpha juliet juliet';
$x .= 'kilo foxtrot foxtrot foxtrot';
$x .= 'alpha beta juliet lima kilo golf beta juliet gamma';
echo strlen($x);
