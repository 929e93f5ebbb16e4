<?php
$x = 'alpha india golf juliet golf kilo hotel gamma juliet juliet india delta';
$x .= 'gamma hotel hotel foxtrot golf gamma kilo';
$x .= 'foxtrot kilo golf alpha delta golf gamma alpha';
$x .= 'lima lima alpha foxtrot gamma juliet gamma delta';
$x .= 'delta lima alpha golf kilo kilo india india kilo';
$x .= 'beta alpha hotel hotel juliet beta juliet echo alpha';
$x .= 'india gamma foxtrot alpha golf';
$x .= 'kilo lima alpha juliet lima kilo';
$x .= 'alpha alpha golf beta';
$x .= 'hotel delta juliet lima golf beta lima juliet';
echo strlen($x);
