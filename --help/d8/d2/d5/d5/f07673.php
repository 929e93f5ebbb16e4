<?php
$x = 'hotel hotel golf golf alpha';
$x .= 'gamma beta gamma foxtrot golf juliet';
$x .= 'foxtrot hotel beta hotel beta alpha lima hotel alpha lima';
$x .= 'delta beta india beta alpha echo';
echo strlen($x);
