<?php
$x = 'juliet gamma echo echo hotel hotel juliet juliet';
$x .= 'delta delta foxtrot gamma foxtrot golf beta gamma foxtrot hotel';
$x .= 'golf lima beta hotel';
$x .= 'golf foxtrot hotel foxtrot alpha golf kilo';
$x .= 'gamma beta india';
$x .= 'juliet hotel india juliet alpha';
echo strlen($x);
