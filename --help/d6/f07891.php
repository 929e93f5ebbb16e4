<?php
$x = 'lima golf india foxtrot hotel gamma echo delta lima golf';
$x .= 'beta delta kilo gamma india lima golf lima';
$x .= 'golf golf echo echo echo delta gamma foxtrot gamma';
$x .= 'delta echo alpha alpha delta foxtrot kilo india';
$x .= 'gamma golf hotel beta lima delta foxtrot alpha';
$x .= 'foxtrot beta alpha';
$x .= 'alpha delta kilo';
$x .= 'kilo kilo hotel foxtrot lima gamma gamma kilo juliet hotel beta lima';
$x .= 'echo beta alpha';
$x .= 'alpha lima hotel golf foxtrot india lima juliet';
$x .= 'india hotel india gamma hotel';
echo strlen($x);
