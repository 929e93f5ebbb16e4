<?php
$x = 'india india lima juliet lima beta golf';
$x .= 'lima foxtrot lima juliet hotel juliet lima alpha';
$x .= 'beta lima lima hotel beta beta lima lima lima kilo';
$x .= 'gamma echo india hotel alpha beta echo hotel alpha golf juliet';
$x .= 'india foxtrot lima delta kilo golf juliet alpha foxtrot alpha';
$x .= 'delta kilo gamma hotel hotel beta echo alpha';
$x .= 'foxtrot beta foxtrot alpha hotel echo juliet lima foxtrot juliet foxtrot';
$x .= 'india hotel lima juliet golf delta beta golf juliet';
$x .= 'kilo echo lima lima hotel alpha alpha gamma kilo';
$x .= 'alpha hotel beta beta';
$x .= 'alpha delta kilo lima juliet alpha hotel golf hotel';
$x .= 'golf hotel alpha beta alpha hotel beta gamma';
$x .= 'gamma kilo juliet alpha echo gamma lima lima';
$x .= 'lima hotel beta';
$x .= 'kilo alpha india';
echo strlen($x);
