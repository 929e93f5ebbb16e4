<?php
$x = 'juliet echo delta kilo beta india';
$x .= 'lima lima foxtrot delta delta india delta kilo juliet alpha delta';
$x .= 'echo juliet kilo alpha echo';
$x .= 'gamma beta foxtrot hotel foxtrot kilo';
$x .= 'india india lima echo lima';
$x .= 'juliet juliet echo golf juliet hotel hotel india india lima gamma';
$x .= 'foxtrot alpha golf foxtrot beta delta lima juliet india gamma beta echo';
$x .= 'hotel lima delta india delta beta lima hotel juliet kilo alpha echo';
$x .= 'juliet foxtrot golf foxtrot juliet';
echo strlen($x);
