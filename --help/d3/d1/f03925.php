<?php
$x = 'juliet echo hotel golf';
$x .= 'hotel beta lima golf lima lima golf lima hotel gamma beta';
$x .= 'juliet gamma gamma golf alpha lima india golf gamma kilo beta';
echo strlen($x);
