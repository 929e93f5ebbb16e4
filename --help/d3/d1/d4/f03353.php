<?php
$x = 'hotel kilo alpha lima gamma india lima gamma';
$x .= 'juliet golf echo juliet lima golf foxtrot golf beta alpha';
$x .= 'echo foxtrot alpha foxtrot kilo gamma lima juliet gamma';
echo strlen($x);
