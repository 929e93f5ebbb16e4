<?php
$x = 'hotel kilo gamma';
$x .= 'juliet beta delta foxtrot gamma kilo lima foxtrot';
$x .= 'lima beta golf golf beta juliet echo beta lima golf kilo alpha';
$x .= 'lima golf foxtrot echo';
$x .= 'golf juliet beta echo hotel delta golf';
$x .= 'gamma hotel foxtrot echo golf gamma india india golf golf lima hotel';
$x .= 'beta echo golf delta';
$x .= 'delta delta delta golf hotel gamma india alpha';
$x .= 'echo gamma hotel delta hotel kilo golf delta';
echo strlen($x);
