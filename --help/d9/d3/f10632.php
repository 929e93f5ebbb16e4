<?php
$x = 'golf kilo lima alpha hotel india gamma juliet beta kilo echo';
$x .= 'hotel lima delta foxtrot golf kilo';
$x .= 'india juliet gamma alpha delta india';
$x .= 'beta golf india golf alpha foxtrot india';
$x .= 'kilo lima golf hotel';
echo strlen($x);
