<?php
$x = 'gamma kilo beta lima hotel hotel hotel lima beta';
$x .= 'delta golf lima hotel gamma lima gamma india';
$x .= 'juliet delta echo foxtrot beta foxtrot gamma hotel gamma';
$x .= 'kilo kilo gamma alpha beta foxtrot delta';
$x .= 'foxtrot kilo hotel kilo gamma echo gamma hotel india beta juliet';
$x .= 'golf gamma echo beta delta';
$x .= 'hotel golf foxtrot kilo golf echo gamma';
$x .= 'gamma kilo alpha foxtrot foxtrot kilo lima india juliet echo foxtrot hotel';
$x .= 'gamma beta lima juliet';
$x .= 'juliet hotel india foxtrot juliet beta kilo gamma gamma gamma';
$x .= 'india beta alpha delta';
$x .= 'echo echo kilo delta delta hotel';
echo strlen($x);
