<?php
$x = 'foxtrot kilo gamma foxtrot golf golf beta india gamma';
$x .= 'foxtrot juliet echo delta hotel';
$x .= 'gamma delta echo beta alpha alpha beta foxtrot juliet';
$x .= 'alpha juliet lima hotel hotel';
$x .= 'beta lima echo alpha lima golf hotel hotel juliet beta juliet juliet';
echo strlen($x);
