<?php
$x = 'alpha lima foxtrot kilo hotel foxtrot juliet lima india hotel juliet india';
$x .= 'alpha kilo kilo beta';
$x .= 'beta gamma beta beta juliet hotel kilo foxtrot';
$x .= 'delta hotel hotel india golf echo kilo hotel';
$x .= 'gamma beta juliet hotel gamma india';
$x .= 'alpha beta golf beta hotel beta';
$x .= 'beta lima india juliet beta juliet lima hotel';
$x .= 'hotel hotel kilo echo beta kilo beta foxtrot';
echo strlen($x);
