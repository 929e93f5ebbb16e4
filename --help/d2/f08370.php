<?php
$x = 'beta hotel kilo';
$x .= 'hotel hotel alpha gamma golf gamma golf india echo golf';
$x .= 'echo foxtrot golf juliet';
$x .= 'juliet echo alpha foxtrot';
$x .= 'alpha hotel gamma alpha';
$x .= 'juliet kilo beta golf india golf kilo';
echo strlen($x);
