<?php
$x = 'hotel beta alpha echo beta';
$x .= 'juliet beta kilo india alpha golf gamma lima foxtrot';
$x .= 'alpha lima gamma';
$x .= 'golf alpha alpha juliet gamma';
$x .= 'foxtrot hotel kilo foxtrot gamma lima gamma beta';
$x .= 'foxtrot golf gamma india hotel juliet kilo foxtrot gamma juliet echo';
$x .= 'beta lima kilo';
$x .= 'hotel alpha india lima hotel india lima kilo kilo';
$x .= 'echo gamma echo delta delta echo kilo golf';
echo strlen($x);
