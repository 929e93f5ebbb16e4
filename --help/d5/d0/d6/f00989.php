<?php
$x = 'gamma lima echo foxtrot hotel';
$x .= 'beta delta alpha gamma india golf beta';
$x .= 'golf hotel gamma alpha';
echo strlen($x);
