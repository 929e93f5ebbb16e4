<?php
$x = 'foxtrot delta lima hotel kilo lima';
$x .= 'beta alpha lima hotel foxtrot alpha lima kilo india foxtrot';
$x .= 'beta foxtrot echo foxtrot golf kilo';
$x .= 'kilo alpha foxtrot beta hotel foxtrot india hotel gamma hotel gamma';
$x .= 'beta golf gamma beta echo gamma';
$x .= 'delta delta gamma beta foxtrot hotel echo kilo lima lima lima';
$x .= 'foxtrot lima beta kilo';
$x .= 'foxtrot hotel echo foxtrot';
echo strlen($x);
