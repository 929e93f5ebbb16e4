<?php
$x = 'alpha india lima beta juliet echo hotel beta';
$x .= 'kilo alpha gamma foxtrot';
$x .= 'gamma juliet foxtrot delta gamma lima gamma echo echo';
$x .= 'lima kilo hotel echo gamma india gamma';
$x .= 'beta lima lima gamma golf hotel foxtrot echo hotel gamma';
$x .= 'india gamma alpha golf';
$x .= 'delta kilo gamma juliet beta lima golf juliet juliet echo echo hotel';
echo strlen($x);
