<?php
$x = 'juliet gamma kilo alpha hotel echo hotel';
$x .= 'india kilo lima golf foxtrot';
$x .= 'india juliet gamma kilo hotel foxtrot lima juliet lima hotel beta golf';
echo strlen($x);
