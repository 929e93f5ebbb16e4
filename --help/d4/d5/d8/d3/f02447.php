<?php
$x = 'foxtrot india lima delta hotel echo golf delta india india';
$x .= 'lima beta alpha golf';
$x .= 'kilo kilo hotel lima foxtrot india golf delta beta gamma juliet';
$x .= 'hotel kilo hotel beta hotel golf beta';
$x .= 'hotel india gamma echo gamma golf gamma hotel';
echo strlen($x);
