<?php
$x = 'india hotel beta alpha golf juliet foxtrot';
$x .= 'hotel beta foxtrot foxtrot kilo gamma india lima juliet golf gamma foxtrot';
$x .= 'alpha beta gamma india beta gamma gamma juliet golf';
$x .= 'juliet echo gamma gamma';
$x .= 'echo gamma hotel kilo';
$x .= 'kilo beta alpha gamma alpha echo';
echo strlen($x);
