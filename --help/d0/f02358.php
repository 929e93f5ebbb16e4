<?php
$x = 'hotel beta golf gamma echo alpha hotel beta gamma hotel golf';
$x .= 'delta india india hotel';
$x .= 'delta india kilo hotel alpha hotel';
$x .= 'beta alpha beta';
echo strlen($x);
