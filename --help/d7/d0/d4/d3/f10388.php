<?php
$x = 'beta delta golf kilo';
$x .= 'hotel lima gamma kilo kilo juliet juliet';
$x .= 'beta delta hotel lima hotel beta golf echo';
$x .= 'golf kilo alpha gamma alpha delta lima hotel lima india kilo';
$x .= 'kilo alpha beta juliet echo delta';
echo strlen($x);
