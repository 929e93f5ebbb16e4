<?php
$x = 'gamma kilo gamma golf hotel hotel lima lima india gamma lima alpha';
$x .= 'gamma juliet golf lima';
$x .= 'juliet india india alpha golf kilo delta hotel gamma hotel';
$x .= 'kilo echo juliet india kilo juliet';
$x .= 'lima hotel india juliet hotel foxtrot';
$x .= 'gamma gamma hotel india beta golf india delta lima foxtrot';
$x .= 'delta delta gamma india juliet';
$x .= 'hotel echo india india hotel lima';
$x .= 'echo gamma juliet';
$x .= 'india golf foxtrot echo lima lima juliet delta lima alpha foxtrot kilo';
$x .= 'juliet delta juliet beta kilo delta alpha foxtrot juliet';
$x .= 'beta hotel kilo hotel kilo echo beta lima foxtrot foxtrot';
$x .= 'juliet echo kilo lima lima beta golf india echo golf beta hotel';
echo strlen($x);
