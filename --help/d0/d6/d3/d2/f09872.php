<?php
$x = 'delta foxtrot gamma hotel hotel kilo juliet hotel india hotel kilo kilo';
$x .= 'beta delta gamma gamma india echo delta lima echo india';
$x .= 'foxtrot lima juliet gamma lima foxtrot golf india juliet india kilo india';
$x .= 'hotel golf echo golf india delta golf juliet echo juliet golf india';
$x .= 'lima golf kilo kilo';
$x .= 'gamma india golf india hotel foxtrot alpha beta';
$x .= 'hotel juliet gamma golf gamma lima beta juliet gamma hotel juliet hotel';
$x .= 'juliet golf hotel lima';
$x .= 'delta golf alpha india hotel echo hotel echo beta juliet alpha';
$x .= 'juliet hotel beta gamma beta lima beta juliet beta hotel alpha';
$x .= 'delta hotel india';
$x .= 'kilo echo foxtrot kilo beta golf alpha delta golf gamma alpha hotel';
$x .= 'hotel beta beta foxtrot india delta lima foxtrot beta hotel foxtrot';
$x .= 'gamma juliet echo golf kilo lima beta hotel';
$x .= 'hotel gamma delta delta beta kilo beta india beta foxtrot india foxtrot';
$x .= 'alpha golf lima kilo delta kilo golf kilo';
$x .= 'hotel delta golf lima delta kilo alpha delta delta echo beta';
echo strlen($x);
