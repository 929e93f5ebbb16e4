<?php
$x = 'hotel delta kilo echo echo gamma beta delta hotel beta india';
$x .= 'alpha foxtrot alpha foxtrot beta echo foxtrot echo juliet';
$x .= 'juliet echo hotel echo delta delta golf foxtrot juliet echo';
$x .= 'delta india juliet beta india beta hotel';
$x .= 'alpha alpha gamma golf golf delta lima foxtrot golf gamma beta';
$x .= 'india delta gamma gamma alpha lima alpha alpha echo hotel juliet gamma';
$x .= 'juliet beta delta lima india india beta hotel foxtrot golf beta';
$x .= 'lima delta alpha hotel lima gamma echo lima lima';
$x .= 'gamma juliet beta hotel golf alpha beta juliet lima golf';
$x .= 'juliet echo lima';
$x .= 'gamma beta kilo kilo alpha';
$x .= 'delta hotel golf hotel beta kilo golf';
$x .= 'india gamma echo beta hotel';
$x .= 'juliet lima hotel gamma echo gamma echo';
echo strlen($x);
