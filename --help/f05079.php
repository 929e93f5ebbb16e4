<?php
$x = 'foxtrot lima beta';
$x .= 'juliet juliet india golf lima';
$x .= 'hotel delta alpha';
$x .= 'gamma juliet golf gamma delta golf echo';
$x .= 'gamma lima golf alpha golf hotel foxtrot juliet echo beta';
$x .= 'india juliet kilo golf alpha foxtrot lima india delta lima';
$x .= 'gamma beta golf';
$x .= 'juliet golf kilo foxtrot';
$x .= 'hotel india echo';
$x .= 'juliet foxtrot golf alpha hotel foxtrot echo kilo foxtrot kilo foxtrot';
$x .= 'juliet beta hotel foxtrot lima beta kilo foxtrot';
echo strlen($x);
