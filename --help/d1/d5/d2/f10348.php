<?php
$x = 'echo alpha delta';
$x .= 'alpha gamma golf echo golf hotel';
$x .= 'delta alpha india hotel beta hotel golf';
$x .= 'alpha delta lima beta lima india india beta alpha foxtrot beta gamma';
$x .= 'gamma foxtrot alpha foxtrot alpha gamma hotel beta lima';
$x .= 'alpha echo alpha beta india india echo delta india foxtrot juliet';
$x .= 'foxtrot juliet kilo gamma echo hotel gamma kilo';
$x .= 'gamma echo delta foxtrot juliet beta echo alpha gamma alpha alpha alpha';
$x .= 'foxtrot golf echo alpha echo';
$x .= 'alpha delta kilo india';
$x .= 'juliet lima golf alpha golf delta beta alpha';
$x .= 'golf foxtrot india';
echo strlen($x);
