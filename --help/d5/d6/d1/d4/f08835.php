<?php
$x = 'golf india lima kilo beta echo alpha';
$x .= 'golf beta kilo echo beta hotel beta';
$x .= 'golf hotel foxtrot alpha india hotel hotel india alpha gamma echo gamma';
$x .= 'kilo gamma gamma lima juliet echo juliet gamma echo kilo';
$x .= 'juliet hotel hotel golf gamma kilo juliet lima alpha alpha foxtrot';
$x .= 'juliet golf echo golf alpha india';
$x .= 'golf lima gamma echo india golf kilo alpha lima delta';
$x .= 'juliet hotel hotel alpha';
$x .= 'kilo juliet gamma beta golf kilo lima foxtrot delta alpha golf';
$x .= 'hotel gamma lima lima';
$x .= 'india gamma foxtrot';
$x .= 'golf juliet juliet gamma lima delta alpha';
$x .= 'india kilo echo gamma echo india kilo echo gamma';
$x .= 'kilo echo echo';
$x .= 'hotel kilo juliet golf juliet beta india india alpha';
$x .= 'india alpha juliet alpha golf kilo gamma hotel lima';
$x .= 'golf hotel juliet gamma gamma foxtrot lima';
echo strlen($x);
