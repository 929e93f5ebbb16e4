<?php
$x = 'alpha beta delta foxtrot echo beta';
$x .= 'hotel india lima foxtrot delta';
$x .= 'alpha foxtrot lima hotel kilo beta hotel kilo gamma beta alpha';
$x .= 'gamma beta foxtrot delta alpha delta beta foxtrot delta alpha foxtrot kilo';
$x .= 'lima kilo golf kilo hotel';
$x .= 'kilo beta hotel golf india';
$x .= 'alpha echo alpha';
$x .= 'kilo golf hotel echo foxtrot kilo foxtrot golf golf';
echo strlen($x);
