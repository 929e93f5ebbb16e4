<?php
$x = 'kilo gamma echo juliet echo hotel echo kilo';
$x .= 'hotel golf beta juliet juliet kilo delta juliet hotel';
$x .= 'kilo echo hotel';
$x .= 'beta india hotel hotel';
$x .= 'golf hotel gamma juliet alpha';
$x .= 'delta beta golf kilo gamma foxtrot alpha golf';
$x .= 'golf hotel echo hotel india';
$x .= 'gamma kilo golf juliet lima';
$x .= 'juliet foxtrot foxtrot juliet hotel';
$x .= 'india juliet gamma gamma hotel lima foxtrot foxtrot delta golf golf juliet';
$x .= 'beta juliet kilo beta india kilo';
$x .= 'alpha echo foxtrot foxtrot beta echo beta echo hotel juliet golf';
$x .= 'alpha alpha beta delta kilo gamma hotel hotel juliet alpha delta';
$x .= 'india foxtrot delta golf kilo juliet gamma alpha juliet alpha';
echo strlen($x);
