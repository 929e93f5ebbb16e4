<?php
$x = 'hotel beta golf lima gamma';
$x .= 'beta delta gamma alpha';
$x .= 'hotel golf hotel kilo gamma alpha beta golf';
$x .= 'kilo beta golf beta golf';
echo strlen($x);
