<?php
$x = 'lima gamma lima lima juliet hotel beta delta';
$x .= 'golf kilo lima gamma india echo';
$x .= 'lima golf golf alpha';
$x .= 'kilo echo delta india golf golf gamma echo kilo gamma';
$x .= 'foxtrot gamma golf foxtrot golf kilo hotel india foxtrot golf india';
$x .= 'juliet juliet foxtrot juliet';
echo strlen($x);
