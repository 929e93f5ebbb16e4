<?php
$x = 'india foxtrot lima hotel juliet alpha';
$x .= 'beta hotel juliet hotel india';
$x .= 'lima beta foxtrot echo';
$x .= 'hotel golf foxtrot alpha golf lima foxtrot hotel';
$x .= 'lima delta gamma kilo';
$x .= 'foxtrot beta golf alpha lima delta juliet golf kilo';
$x .= 'hotel juliet echo beta echo kilo gamma juliet';
$x .= 'lima golf gamma juliet lima delta echo beta foxtrot foxtrot';
$x .= 'lima foxtrot gamma foxtrot';
echo strlen($x);
