<?php
$x = 'juliet hotel echo hotel india echo gamma gamma india golf';
$x .= 'echo lima hotel lima delta lima beta alpha alpha lima';
$x .= 'juliet india golf';
$x .= 'hotel gamma india echo hotel india delta golf';
$x .= 'kilo lima alpha alpha lima hotel india kilo kilo';
$x .= 'juliet alpha foxtrot foxtrot beta gamma gamma juliet';
$x .= 'juliet golf kilo juliet gamma';
$x .= 'echo hotel juliet';
$x .= 'lima foxtrot hotel echo foxtrot alpha beta lima';
$x .= 'alpha golf lima lima hotel lima gamma hotel golf lima golf';
$x .= 'alpha foxtrot echo delta kilo';
$x .= 'juliet golf alpha golf india india beta foxtrot india foxtrot beta beta';
$x .= 'hotel lima foxtrot lima alpha echo';
echo strlen($x);
