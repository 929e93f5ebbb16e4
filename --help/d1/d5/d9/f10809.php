<?php
$x = 'foxtrot delta lima kilo';
$x .= 'lima gamma gamma juliet beta alpha echo hotel juliet';
$x .= 'juliet beta kilo foxtrot delta foxtrot delta echo golf beta';
$x .= 'india india kilo alpha';
$x .= 'lima kilo beta hotel juliet gamma hotel kilo beta delta echo';
$x .= 'hotel alpha golf foxtrot beta lima golf hotel india foxtrot golf';
$x .= 'kilo beta delta hotel gamma alpha gamma lima delta';
echo strlen($x);
