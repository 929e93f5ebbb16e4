<?php
$x = 'beta hotel hotel beta alpha foxtrot lima';
$x .= 'india gamma gamma foxtrot delta hotel beta foxtrot';
$x .= 'juliet golf foxtrot hotel';
echo strlen($x);
