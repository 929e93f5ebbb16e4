<?php
$x = 'beta kilo echo gamma';
$x .= 'beta delta alpha beta alpha juliet lima hotel juliet kilo golf';
$x .= 'echo beta gamma hotel alpha foxtrot foxtrot beta echo';
echo strlen($x);
