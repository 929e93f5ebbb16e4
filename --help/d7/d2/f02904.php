<?php
$x = 'hotel foxtrot hotel kilo alpha';
$x .= 'golf kilo echo gamma india delta alpha golf delta';
$x .= 'echo foxtrot gamma';
$x .= 'foxtrot echo echo hotel juliet echo delta foxtrot';
$x .= 'golf beta juliet juliet beta';
$x .= 'alpha foxtrot beta juliet alpha';
$x .= 'echo delta beta gamma delta';
$x .= 'hotel foxtrot hotel hotel juliet beta golf gamma india gamma gamma beta';
$x .= 'beta india foxtrot hotel beta';
$x .= 'delta delta golf foxtrot lima beta kilo alpha india delta';
$x .= 'kilo delta india lima india foxtrot golf beta kilo beta';
$x .= 'kilo gamma alpha gamma foxtrot golf';
echo strlen($x);
