<?php
$x = 'kilo gamma kilo golf delta kilo';
$x .= 'golf foxtrot alpha kilo juliet india hotel foxtrot echo';
$x .= 'kilo juliet kilo kilo golf';
$x .= 'alpha beta beta kilo echo kilo india juliet lima delta kilo lima';
$x .= 'beta beta india juliet lima foxtrot lima';
$x .= 'gamma alpha beta foxtrot hotel hotel gamma delta echo delta';
$x .= 'kilo hotel beta';
$x .= 'foxtrot echo juliet beta delta delta';
$x .= 'gamma lima foxtrot india gamma';
$x .= 'juliet alpha golf india india';
echo strlen($x);
